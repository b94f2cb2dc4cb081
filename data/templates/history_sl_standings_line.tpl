<tr><td class="division" valign="top">[%DIV1]</td><td class="division" valign="top">[%DIV2]</td></tr>
