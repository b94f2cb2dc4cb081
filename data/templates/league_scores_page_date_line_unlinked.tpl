<td class="day">[%DATE_VALUE]</td>
