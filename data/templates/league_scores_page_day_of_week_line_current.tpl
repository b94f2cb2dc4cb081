<td class="weekday current">[%DAY_OF_WEEK]</td>
