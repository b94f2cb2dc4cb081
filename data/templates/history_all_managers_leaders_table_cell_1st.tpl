<td valign="top">[%BOX]</td>
