<table class="team_leaders">
<tr><th colspan="4">[%Title]</th></tr>
