<div class="finances">
<div class="table_title"><img src="[%TEAM_LOGO_50]" alt="">[%TEAM_NAME]</div>
<table class="finances_table">
<tr><th colspan="2">Overview</th></tr>
<tr><td>Team Focus</td><td>[%Focus]</td></tr>
<tr><td>Player Payroll</td><td>[%PlayerPayroll]</td></tr>
<tr><td>Staff Payroll</td><td>[%StaffPayroll]</td></tr>
<tr><td>Current Budget</td><td>[%CurrentBudget]</td></tr>
<tr><td>Projected Balance</td><td style="color:[%ProjectedBalanceColor];">[%ProjectedBalance]</td></tr>
<tr><td>Average Player Salary</td><td>[%AveragePlayerSalary]</td></tr>
<tr><td>League Average Salary</td><td>[%LeagueAverageSalary]</td></tr>
</table>
<table class="finances_table">
<tr><th colspan="2">Highest Paid Players</th></tr>
<tr><td><a href="../players/player_[%HighestPaidPlayerID1].html">[%HighestPaidPlayerName1]</a></td><td>[%HighestPaidPlayerSalary1]</td></tr>
<tr><td><a href="../players/player_[%HighestPaidPlayerID2].html">[%HighestPaidPlayerName2]</a></td><td>[%HighestPaidPlayerSalary2]</td></tr>
<tr><td><a href="../players/player_[%HighestPaidPlayerID3].html">[%HighestPaidPlayerName3]</a></td><td>[%HighestPaidPlayerSalary3]</td></tr>
<tr><td><a href="../players/player_[%HighestPaidPlayerID4].html">[%HighestPaidPlayerName4]</a></td><td>[%HighestPaidPlayerSalary4]</td></tr>
<tr><td><a href="../players/player_[%HighestPaidPlayerID5].html">[%HighestPaidPlayerName5]</a></td><td>[%HighestPaidPlayerSalary5]</td></tr>
</table>
<table class="finances_table">
<tr><th></th><th>This Season</th><th>Last Season</th></tr>
<tr><td>Attendance</td><td>[%AttendanceCurr]</td><td>[%AttendanceLastSeason]</td></tr>
<tr><td>Attendance per Game</td><td>[%AttendancePerGameCurr]</td><td>[%AttendancePerGameLastSeason]</td></tr>
<tr><td>Gate Revenue</td><td>[%GateRevenueCurr]</td><td>[%GateRevenueLastSeason]</td></tr>
<tr><td>Playoff Revenue</td><td>[%PlayoffRevenueCurr]</td><td>[%PlayoffRevenueLastSeason]</td></tr>
<tr><td>Media Revenue</td><td>[%MediaRevenueCurr]</td><td>[%MediaRevenueLastSeason]</td></tr>
<tr><td>Merchandising Revenue</td><td>[%MerchandisingRevenueCurr]</td><td>[%MerchandisingRevenueLastSeason]</td></tr>
<tr><td>Revenue Sharing</td><td>[%RevenueSharingCurr]</td><td>[%RevenueSharingLastSeason]</td></tr>
<tr><td>Cash</td><td style="color:[%CASHCurrColor];">[%CASHCurr]</td><td style="color:[%CASHLastSeasonColor];">[%CASHLastSeason]</td></tr>
<tr><td>Player Expenses</td><td>[%PlayerExpensesCurr]</td><td>[%PlayerExpensesLastSeason]</td></tr>
<tr><td>Staff Expenses</td><td>[%StaffExpensesCurr]</td><td>[%StaffExpensesLastSeason]</td></tr>
<tr><td>Balance</td><td style="color:[%BALANCECurrColor];">[%BALANCECurr]</td><td style="color:[%BALANCELastSeasonColor];">[%BALANCELastSeason]</td></tr>
</table>
</div>
