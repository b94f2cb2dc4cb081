<table class="leader_box" width="100%">
<tr><th colspan="4">[%CATEGORY_UPPER] - SINGLE SEASON</th></tr>
<tr class="h"><th></th><th>Player</th><th>Year</th><th>[%Caption]</th></tr>
