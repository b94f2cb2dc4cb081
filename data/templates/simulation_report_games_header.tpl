<h3>[%TITLE_UPPER]</h3>
<table class="data">
<tr><th>#</th><th>Away</th><th>Home</th><th>Score</th><th>Winning pitcher</th><th>Losing pitcher</th><th>Save</th></tr>
