<table class="leaders_box">
<tr><th colspan="4">[%TITLE_UPPER]</th></tr>
<tr><td class="picture" rowspan="5"><img src="[%IMAGE]" alt="" width="75"></td>[%LINE1]</tr>
<tr>[%LINE2]</tr>
<tr>[%LINE3]</tr>
<tr>[%LINE4]</tr>
<tr>[%LINE5]</tr>
</table>
