<tr class="total"><td>Total</td><td>[%TotalW]</td><td>[%TotalL]</td><td>[%TotalWPct]</td><td></td><td></td><td>[%TotalExpRecord]</td><td>[%TotalDiff]</td><td>[%TotalAvg]</td><td>[%TotalERA]</td><td>[%TotalBABIP]</td><td>[%TotalPlayoffs]</td><td>[%TotalChampion]</td><td>[%TotalAttendance]</td><td>[%TotalPayroll]</td><td>[%TotalBalance]</td></tr>
</table>
