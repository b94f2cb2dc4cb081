<table class="scoreboard">
<tr><th>&#160;</th>[%COLUMNS_TITLES]<th>R</th><th>H</th><th>E</th></tr>
<tr>[%NAME_VISITOR_TEAM][%COLUMNS_VISITOR_TEAM]<td class="total">[%VISITOR_R]</td><td class="total">[%VISITOR_H]</td><td class="total">[%VISITOR_E]</td></tr>
<tr>[%NAME_HOME_TEAM][%COLUMNS_HOME_TEAM]<td class="total">[%HOME_R]</td><td class="total">[%HOME_H]</td><td class="total">[%HOME_E]</td></tr>
</table>
