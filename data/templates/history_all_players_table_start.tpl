<table class="data" width="100%">
<tr class="h"><th>Letter</th><th>Players</th><th>Letter</th><th>Players</th></tr>
