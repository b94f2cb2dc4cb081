<tr class="total"><td>Total</td><td>[%TotalAge]</td><td>[%TotalW]</td><td>[%TotalL]</td><td>[%TotalPCT]</td><td>[%TotalG]</td><td>[%TotalGS]</td><td>[%TotalSV]</td><td>[%TotalIP]</td><td>[%TotalH]</td><td>[%TotalER]</td><td>[%TotalHR]</td><td>[%TotalBB]</td><td>[%TotalSO]</td><td>[%TotalERA]</td><td>[%TotalVORP]</td><td>[%TotalWAR]</td></tr>
</table>
