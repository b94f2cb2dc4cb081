<table class="pitching_staff">
<tr><th colspan="11">PITCHING STAFF</th></tr>
<tr><th>Name</th><th>Role</th><th>T</th><th>G</th><th>GS</th><th>W</th><th>L</th><th>SV</th><th>ERA</th><th>WHIP</th><th>Status</th></tr>
