<td class="weekday">[%DAY_OF_WEEK]</td>
