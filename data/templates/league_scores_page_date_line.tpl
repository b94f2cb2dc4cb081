<td class="day"><a href="league_[%LEAGUE_ID]_scores_[%YEAR]_[%MONTH]_[%DAY].html">[%DATE_VALUE]</a></td>
