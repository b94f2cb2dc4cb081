<table class="data" width="100%">
<tr><th colspan="3">[%TITLE_UPPER]</th></tr>
