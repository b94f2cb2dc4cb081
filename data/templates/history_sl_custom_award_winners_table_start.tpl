<table class="data" width="100%">
<tr><th colspan="2">[%TITLE_UPPER]</th></tr>
<tr class="h"><th>Year</th><th>[%CustomPlayer]</th></tr>
