<span class="hhl">Playing Days</span><br>
<span class="hcl">Choose how far to play: a day, a week, a month, to the next event or to the end of the season. The game stops early when a decision needs you.</span>
