<tr class="h"><td>[%YEARS]</td><td>[%TEXT1]</td><td>[%TEXT2]</td><td>[%TEXT3]</td></tr>
</table>
