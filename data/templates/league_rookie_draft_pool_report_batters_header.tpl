<table class="data sortable">
<tr><th>Name</th><th>Age</th><th>Pos</th><th>Contact</th><th>Gap</th><th>Power</th><th>Eye</th><th>K</th><th>Speed</th><th>Stealing</th></tr>
