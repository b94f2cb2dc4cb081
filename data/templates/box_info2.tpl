<table class="box_info team">
<tr><th colspan="2">[%TITLE_UPPER]</th></tr>
[%LINES]
</table>
