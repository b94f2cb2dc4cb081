<table class="data" width="100%">
<tr><th colspan="18">ROOKIES: [%POSITION_UPPER]</th></tr>
