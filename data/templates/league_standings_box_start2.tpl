<table class="standings_box team">
<tr><th colspan="5">[%TITLE_UPPER]</th></tr>
