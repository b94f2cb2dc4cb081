<span class="hhl">Manager Home</span><br>
<span class="hcl">Your manager's home page shows your jobs, your owner's confidence and your messages.</span>
