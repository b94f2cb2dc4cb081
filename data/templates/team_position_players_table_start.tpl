<table class="position_players">
<tr><th colspan="16">[%TITLE_UPPER]</th></tr>
<tr><th>#</th><th>B</th><th>Name</th><th>POS</th><th>G</th><th>AB</th><th>H</th><th>HR</th><th>RBI</th><th>R</th><th>BB</th><th>K</th><th>AVG</th><th>OBP</th><th>SLG</th></tr>
