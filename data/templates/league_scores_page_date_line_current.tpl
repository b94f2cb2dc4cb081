<td class="day current">[%DATE_VALUE]</td>
