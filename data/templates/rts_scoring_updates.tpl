<table class="rts_updates">
<tr><th colspan="4">SCORING UPDATES</th></tr>
[%LINES]
</table>
