<table class="data" width="100%">
<tr><th colspan="12">[%POSITION_UPPER]</th></tr>
