<table class="box_links team">
<tr><th colspan="2">[%TITLE_UPPER]</th></tr>
[%LINES_LINKS]
</table>
