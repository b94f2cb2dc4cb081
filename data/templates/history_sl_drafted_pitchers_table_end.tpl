<tr class="total"><td colspan="19">[%Count]</td></tr>
</table>
