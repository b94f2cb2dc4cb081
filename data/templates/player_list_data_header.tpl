<table class="players">
<tr><th colspan="12">PLAYERS: [%LETTER]</th></tr>
<tr><th>Name</th><th>Pos</th><th>Team</th><th>Age</th><th>DOB</th><th>Born in</th><th>Nat.</th><th>B</th><th>T</th><th>Height</th><th>Weight</th><th>Salary</th></tr>
