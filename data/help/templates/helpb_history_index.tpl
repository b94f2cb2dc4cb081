<span class="hhl">League History</span><br>
<span class="hcl">The league history pages list the champions, award winners, leaders and records of every past season.</span>
