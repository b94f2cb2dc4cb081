<tr class="total"><td>Total</td><td>[%TotalRG]</td><td>[%TotalR]</td><td>[%TotalG]</td><td>[%TotalAB]</td><td>[%TotalH]</td><td>[%Total2B]</td><td>[%Total3B]</td><td>[%TotalHR]</td><td>[%TotalBB]</td><td>[%TotalSO]</td><td>[%TotalSB]</td><td>[%TotalAVG]</td><td>[%TotalOBP]</td><td>[%TotalSLG]</td><td>[%TotalOPS]</td></tr>
<tr class="total"><td>Season Average</td><td></td><td>[%AvgR]</td><td>[%AvgG]</td><td>[%AvgAB]</td><td>[%AvgH]</td><td>[%Avg2B]</td><td>[%Avg3B]</td><td>[%AvgHR]</td><td>[%AvgBB]</td><td>[%AvgSO]</td><td>[%AvgSB]</td><td></td><td></td><td></td><td></td></tr>
</table>
