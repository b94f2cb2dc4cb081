<table class="box_headlines team">
<tr><th colspan="2">[%TITLE_UPPER]</th></tr>
[%NEWS]
</table>
