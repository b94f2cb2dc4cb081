<div class="header_wide">
<a href="../leagues/league_[%LEAGUE_ID]_home.html">[%LEAGUE_ABBR]</a>
</div>
