<table class="leader_box" width="100%">
<tr><th colspan="4">[%CATEGORY_UPPER] - CAREER</th></tr>
<tr class="h"><th></th><th>Player</th><th>PA/IP</th><th>[%Caption]</th></tr>
