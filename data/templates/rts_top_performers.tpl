<table class="rts_performers">
<tr><th colspan="3">TOP PERFORMERS</th></tr>
[%LINES]
</table>
