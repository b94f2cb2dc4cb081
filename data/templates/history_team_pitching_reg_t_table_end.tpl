<tr class="total"><td>Total</td><td>[%TotalRG]</td><td>[%TotalR]</td><td>[%TotalG]</td><td>[%TotalCG]</td><td>[%TotalSHO]</td><td>[%TotalSV]</td><td>[%TotalERA]</td><td>[%TotalIP]</td><td>[%TotalH]</td><td>[%TotalHR]</td><td>[%TotalBB]</td><td>[%TotalSO]</td><td>[%TotalWHIP]</td><td>[%TotalOAVG]</td><td>[%TotalBABIP]</td></tr>
<tr class="total"><td>Season Average</td><td></td><td>[%AvgR]</td><td>[%AvgG]</td><td>[%AvgCG]</td><td>[%AvgSHO]</td><td>[%AvgSV]</td><td></td><td>[%AvgIP]</td><td>[%AvgH]</td><td>[%AvgHR]</td><td>[%AvgBB]</td><td>[%AvgSO]</td><td></td><td></td><td></td></tr>
</table>
