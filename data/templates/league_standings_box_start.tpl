<table class="standings_box">
<tr><th colspan="5">[%TITLE_UPPER]</th></tr>
