<table class="data" width="100%">
<tr class="h"><th colspan="4" title="[%TITLE1]">[%TITLE1_UPPER]</th><th colspan="3" title="[%TITLE2]">[%TITLE2_UPPER]</th></tr>
<tr><td colspan="4" class="hint">[%Text1]</td><td colspan="3" class="hint">[%Text2]</td></tr>
<tr class="h"><th>Statistic</th><th>Player</th><th>Year</th><th>Value</th><th>Statistic</th><th>Player</th><th>Value</th></tr>
