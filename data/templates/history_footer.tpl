<div class="footer">
<a href="../history/league_[%LEAGUE_ID]_history_index.html">History Home</a>
</div>
