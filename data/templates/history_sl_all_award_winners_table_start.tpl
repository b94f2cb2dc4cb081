<table class="data" width="100%">
<tr><th colspan="4">[%TITLE_UPPER]</th></tr>
<tr class="h"><th>Year</th><th>[%MostValuablePlayer]</th><th>[%MostValuablePitcher]</th><th>[%RookieoftheYear]</th></tr>
