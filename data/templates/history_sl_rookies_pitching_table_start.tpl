<table class="data" width="100%">
<tr><th colspan="17">ROOKIES: [%POSITION_UPPER]</th></tr>
