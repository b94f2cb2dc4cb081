<table class="data" width="100%">
<tr><th colspan="13">TEAM MISCELLANY</th></tr>
<tr class="h"><th>Team</th><th>Exp. W</th><th>Exp. L</th><th>Diff</th><th>AS</th><th>All AS</th><th>Hitter</th><th>Pitcher</th><th>Rookie</th><th>Fielding</th><th>Attendance</th><th>Payroll</th><th>Balance</th></tr>
