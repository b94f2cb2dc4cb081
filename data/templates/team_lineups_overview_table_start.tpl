<table class="lineup">
<tr><th colspan="8">[%TITLE_UPPER]</th></tr>
<tr><th>#</th><th>Name</th><th>B</th><th>POS</th><th>AVG</th><th>HR</th><th>RBI</th><th>SB</th></tr>
