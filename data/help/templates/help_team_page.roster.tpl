<span class="hhl">Roster</span><br>
<span class="hcl">The roster lists every player of the club by roster. Drag a player to another list, or open his menu with a right click, to move him.</span>
