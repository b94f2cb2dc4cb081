<span class="hhl">League Home</span><br>
<span class="hcl">The league's home page shows the standings of its divisions, the league leaders and the latest news.</span>
