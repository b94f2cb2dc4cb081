<table class="data sortable">
<tr><th>Name</th><th>Age</th><th>Role</th><th>Stuff</th><th>Control</th><th>Movement</th><th>Velocity</th><th>Stamina</th></tr>
