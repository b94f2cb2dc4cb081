<table class="data" width="100%">
<tr><th colspan="15">[%TITLE_UPPER]</th></tr>
