<div class="header_history" style="background-color:[%BG_COLOR];color:[%FG_COLOR]">
<table class="header_history" style="background-color:[%BG_COLOR];color:[%FG_COLOR]"><tr>
<td class="logo"><a href="../leagues/league_[%LEAGUE_ID]_home.html"><img src="[%LEAGUE_LOGO_50]" alt="[%LEAGUE_ABBR]" title="[%LEAGUE_NAME]"></a></td>
<td class="title"><div class="page_title">[%TITLE_UPPER]</div>
<div class="page_subtitle">[%SUBTITLE_UPPER]</div></td>
<td class="date">[%DATE]</td>
<td class="logo"><a href="[%SECOND_URL_PREFIX][%SECOND_ID][%SECOND_URL_SUFFIX]"><img src="[%SECOND_LOGO_50]" alt="[%SECOND_LOGO_TITLE]" title="[%SECOND_LOGO_TITLE]"></a></td>
</tr></table>
</div>
