<table class="data" width="100%">
<tr class="h"><th></th><th colspan="3" title="[%TITLE1]">[%TITLE1_UPPER]</th><th colspan="3" title="[%TITLE2]">[%TITLE2_UPPER]</th></tr>
