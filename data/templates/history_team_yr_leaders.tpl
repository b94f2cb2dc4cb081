<table class="data" width="100%">
<tr><td valign="top" width="50%">[%BATTING]</td><td valign="top" width="50%">[%PITCHING]</td></tr>
</table>
