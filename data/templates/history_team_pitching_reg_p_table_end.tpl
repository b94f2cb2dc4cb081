<tr class="total"><td colspan="20">[%Count]</td></tr>
</table>
