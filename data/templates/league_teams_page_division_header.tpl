<table class="teams">
<tr><th colspan="3">[%DIVISION_TITLE_UPPER]</th></tr>
