<div class="team_data" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]">
[%POSITION], [%RECORD], M# [%MAGIC], Last 10: [%LAST10], R: [%RUNS], RA: [%RUNS_AGAINST], Payroll: [%PAYROLL]
</div>
